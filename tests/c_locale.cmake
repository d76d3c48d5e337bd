# Included by ctest before it runs any test (TEST_INCLUDE_FILES, tests/CMakeLists.txt): every test
# runs under the C locale, whatever the developer's desktop sets, so that the programs they start
# speak the game's own Dutch, which the tests expect. A test of another language sets it itself.
set(ENV{LC_ALL} C)
unset(ENV{LANGUAGE})
