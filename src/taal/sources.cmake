# The language module's sources, for the library here and for the fuzz target, which compiles
# them itself. BILJART_TALEN: the languages that have a catalogue, from po/LINGUAS, for the
# includer to pass to them (-DBILJART_TALEN="...").
set(BILJART_TAAL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/keuze.cpp
  ${CMAKE_CURRENT_LIST_DIR}/taal.cpp
)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../../po/LINGUAS BILJART_TALEN REGEX "^[^#]")
list(JOIN BILJART_TALEN " " BILJART_TALEN)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_LIST_DIR}/../../po/LINGUAS)
