# The FILE services of the main menu, as a library for lummenu and its tests.
add_library(lum_file_service STATIC
  file_service.cpp
  create_data_file.cpp
)
target_link_libraries(lum_file_service PUBLIC lum_common)
target_include_directories(lum_file_service PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

lum_add_test(file_service_tests
  SOURCES tests/file_service_test.cpp
  LIBS lum_file_service)
