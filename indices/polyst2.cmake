# polyst2: the full index calculation from typed counts. One program under
# two file names: polymix starts it as polyst2b.ovx or as polyst2.ovx.
lum_add_program_library(lum_polyst2 polyst2.cpp polyst2_reports.cpp)
target_link_libraries(lum_polyst2 PUBLIC lum_indices)

lum_add_program(polyst2 SOURCES polyst2_main.cpp LIBS lum_polyst2)
add_custom_command(TARGET polyst2 POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:polyst2> ${LUM_BIN_DIR}/polyst2b.ovx)
set_property(GLOBAL APPEND PROPERTY LUM_PACKAGE_PROGRAMS "polyst2=polyst2b.ovx")

lum_add_test(polyst2_tests SOURCES tests/polyst2_test.cpp LIBS lum_polyst2)
