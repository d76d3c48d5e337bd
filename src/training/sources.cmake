# Training's sources over the simulation alone (the realistic stroke, the classic positions,
# their routes), for the library here and for the fuzz target, which compiles them itself; the
# session, which listens to the game model, is the library's only.
set(BILJART_TRAINING_SIM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/echte_stoot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/echte_tafel_stoot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stray_woorden.cpp
  ${CMAKE_CURRENT_LIST_DIR}/verschuif.cpp
  ${CMAKE_CURRENT_LIST_DIR}/route.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oefeningen.cpp
)
