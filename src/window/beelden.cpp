#include "beelden.h"

#include "picture.h"

using assets::picture;

Beelden::Beelden()
    : biljart_image(picture("biljart_image")),
      schaduw(picture("schaduw")),
      wittebal(picture("wittebal")),
      gelebal(picture("gelebal")),
      rodebal(picture("rodebal")),
      demo(picture("demo")),
      stop(picture("stop")),
      reset(picture("reset")),
      hint(picture("hint")),
      H(picture("H")),
      effect(picture("effect")),
      halverode(picture("halverode")),
      halvewitte(picture("halvewitte")),
      halvegele(picture("halvegele")),
      snelheid(picture("snelheid")),
      grrood(picture("grrood")),
      grgeel(picture("grgeel")),
      balrood(picture("balrood")),
      balgeel(picture("balgeel")),
      halvegelestoot(picture("halvegelestoot")),
      halvewittedoel(picture("halvewittedoel")),
      grwit(picture("grwit")),
      balwit(picture("balwit")),
      speed(picture("speed")) {}
