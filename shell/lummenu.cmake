# lummenu: the main menu, the service menu and help; the FILE services are
# the folder's library.
lum_add_program(lummenu
  LIBRARY lum_lummenu lummenu.cpp
  LIBS lum_file_service
  SOURCES lummenu_main.cpp
  TESTS tests/lummenu_test.cpp)
