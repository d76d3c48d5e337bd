# The tool's jobs, for the library here and for the fuzz target.
set(BILJART_CLI_JOB_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/jobs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/jobs_advice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/job_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/launch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drills.cpp
  ${CMAKE_CURRENT_LIST_DIR}/beside_tool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tipmap_picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/units_json.cpp
  ${CMAKE_CURRENT_LIST_DIR}/events_json.cpp
  ${CMAKE_CURRENT_LIST_DIR}/system_job.cpp
)
