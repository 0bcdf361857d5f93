# kelvane_library(<target> SOURCES_DIR <dir> [QT] [DEPS <targets>...])
#
# One library per subsystem folder. Sources are picked up by glob so that a new
# file needs no edit here; a folder with no sources yet becomes an INTERFACE
# library, so dependants can already link it.
function(kelvane_library target)
  cmake_parse_arguments(K "QT" "DIR" "DEPS" ${ARGN})
  if(NOT K_DIR)
    set(K_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB _src CONFIGURE_DEPENDS
       ${K_DIR}/*.cpp ${K_DIR}/*.h ${K_DIR}/*.ui ${K_DIR}/*.qrc)
  list(FILTER _src EXCLUDE REGEX "/main\\.cpp$")
  set(_cpp ${_src})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  if(_cpp)
    add_library(${target} STATIC ${_src})
    target_link_libraries(${target} PUBLIC ${K_DEPS})
    if(K_QT)
      set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
    endif()
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${K_DEPS})
  endif()
endfunction()
