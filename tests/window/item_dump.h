#pragma once

#include <cstdio>
#include <string>
#include <variant>

#include "biljart_scherm.h"

// The items of the game's two canvases as text, in drawing order: handle, tag, kind,
// coordinates and style, after each canvas's background. The renderer draws nothing but
// these, so two windows with equal dumps draw the same picture.
namespace itemdump {

inline std::string getal(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", x);
    return buf;
}

inline std::string kleur(canvas::Colour c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a);
}

inline std::string beeldNaam(const BiljartScherm& s, const canvas::Image& beeld) {
    const std::pair<const char*, const canvas::Image*> namen[] = {
        {"biljart_image", &s.beelden.biljart_image},
        {"schaduw", &s.beelden.schaduw},
        {"wittebal", &s.beelden.wittebal},
        {"gelebal", &s.beelden.gelebal},
        {"rodebal", &s.beelden.rodebal},
        {"demo", &s.beelden.demo},
        {"stop", &s.beelden.stop},
        {"reset", &s.beelden.reset},
        {"hint", &s.beelden.hint},
        {"H", &s.beelden.H},
        {"effect", &s.beelden.effect},
        {"halverode", &s.beelden.halverode},
        {"halvewitte", &s.beelden.halvewitte},
        {"halvegele", &s.beelden.halvegele},
        {"snelheid", &s.beelden.snelheid},
        {"grrood", &s.beelden.grrood},
        {"grgeel", &s.beelden.grgeel},
        {"balrood", &s.beelden.balrood},
        {"balgeel", &s.beelden.balgeel},
        {"halvegelestoot", &s.beelden.halvegelestoot},
        {"halvewittedoel", &s.beelden.halvewittedoel},
        {"grwit", &s.beelden.grwit},
        {"balwit", &s.beelden.balwit}};
    for (const auto& [naam, b] : namen) {
        if (*b == beeld) return naam;
    }
    return "(unknown picture)";
}

inline std::string vorm(const BiljartScherm& s, const canvas::Shape& shape) {
    const auto schaal = [](const canvas::ShapeStyle& st) {
        return " fill=" + (st.fill ? kleur(*st.fill) : "none") +
               " outline=" + (st.outline ? kleur(*st.outline) : "none") +
               " width=" + getal(st.outlineWidth);
    };
    if (const auto* p = std::get_if<canvas::Picture>(&shape)) {
        // Only a picture drawn at another size says so: the recorded lists have none.
        return "picture " + beeldNaam(s, p->image) +
               (p->style.scale != 1 ? " scale=" + getal(p->style.scale) : "");
    }
    if (const auto* o = std::get_if<canvas::Oval>(&shape)) return "oval" + schaal(o->style);
    if (const auto* r = std::get_if<canvas::Rectangle>(&shape)) {
        return "rectangle" + schaal(r->style);
    }
    if (const auto* l = std::get_if<canvas::Line>(&shape)) {
        return "line colour=" + kleur(l->style.colour) + " width=" + getal(l->style.width);
    }
    if (const auto* l = std::get_if<canvas::Polyline>(&shape)) {
        return "polyline colour=" + kleur(l->style.colour) + " width=" + getal(l->style.width);
    }
    const auto& t = std::get<canvas::Text>(shape);
    return "text \"" + t.text + "\" font=" + t.style.font.family + "/" + getal(t.style.font.size) +
           (t.style.font.weight == canvas::Weight::Bold ? "/bold" : "") +
           " colour=" + kleur(t.style.colour);
}

// With `handles` false the handles are left out, for windows that made and removed other
// items on the way.
inline std::string dump(const BiljartScherm& s, bool handles = true) {
    std::string out;
    const std::pair<const char*, const canvas::Canvas*> canvases[] = {
        {"panel", &s.boventafel_canvas}, {"table", &s.tafel_canvas}};
    for (const auto& [naam, c] : canvases) {
        out += std::string(naam) + " background=" + kleur(c->background()) + "\n";
        for (const canvas::Item& item : c->items()) {
            if (handles) out += std::to_string(item.handle) + " ";
            out += "[" + item.tag + "] " + vorm(s, item.shape) + " at";
            for (double x : c->coords(item.handle)) {
                // Appended in two: " " + ... makes g++ 12 at -O3 warn falsely (-Wrestrict).
                out += ' ';
                out += getal(x);
            }
            out += "\n";
        }
    }
    return out;
}

}  // namespace itemdump
