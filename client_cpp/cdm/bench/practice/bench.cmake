# The in-process practice server and its game engine; Qt needs an application object (own main).
include(${CMAKE_CURRENT_LIST_DIR}/../engine/bench.cmake)
