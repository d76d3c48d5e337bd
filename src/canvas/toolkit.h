#pragma once

// The toolkit layer: a window with canvases of items, pointer handlers, one-shot
// timers and the event loop, drawn through SDL. Everything but the SDL backend,
// the off-screen renderer and the image decoder is plain C++.
//
//   canvas::Window window({"title", 766, 501});
//   canvas::Canvas& panel = window.addCanvas(0, 0, 766, 80, canvas::Colour("blue"));
//   canvas::Image ball = canvas::decodeImage(pngBytes, pngSize);
//   canvas::Handle h = panel.createPicture(95, 50, ball, "kleur");
//   table.createPicture({x, y, ball, {.scale = 6, .opacity = 0.4}});  // drawn larger, faint
//   table.createText(20, 10, "left edge", {font, colour, canvas::Anchor::West});
//   panel.attach(h, canvas::ItemInput::LeftPress, [&](const canvas::Event& e) { ... e.x ... });
//   panel.attach(canvas::CanvasInput::LeftPress, [&](const canvas::Event& e) { ... });
//   canvas::Handle path = table.createAbove(cloth, canvas::Polyline{{{10, 20}, {30, 40}}});
//   table.appendPoints(path, {{50, 60}});  // a path that grows
//   table.attach(canvas::CanvasInput::Motion, ...);  // hovering, no button held
//   window.bindKey("r", [&](const canvas::KeyEvent& k) { ... k.shift ... });
//   canvas::Canvas& help = window.addCanvas(183, 150, 400, 200, canvas::Colour::black());
//   window.setShown(help, false);           // an overlay, hidden until wanted
//   help.createText(20, 30, "T  ...", {font, canvas::Colour::white(), canvas::Anchor::West});
//   window.setPressCatcher([&](double x, double y) { ... });  // a click anywhere closes it
//   window.setAfterHandling([&] { ... });   // after every event and timer
//   if (window.fitsOnScreen(2)) window.setZoom(2);  // twice the size, same coordinates
//   window.after(20, [&] { ... });          // one-shot timer, ms
//   canvas::SdlBackend screen(window);      // opens the window on the display
//   window.run();                           // until the window is closed
//
// Tests build the window with a ManualClock and no backend, drive input with
// window.dispatchPress / dispatchMotion / dispatchRelease / dispatchWheel / dispatchKey (now) or
// window.post(InputEvent::...) (handled by the next refresh()), move time with
// window.advance(ms), and read pixels with renderToSurface(window).

#include "canvas/canvas.h"
#include "canvas/clock.h"
#include "canvas/colour.h"
#include "canvas/image.h"
#include "canvas/image_decode.h"
#include "canvas/input.h"
#include "canvas/items.h"
#include "canvas/offscreen.h"
#include "canvas/sdl_backend.h"
#include "canvas/window.h"
