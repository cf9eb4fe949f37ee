# What Windows shows of a program: its version resource (product, version,
# description, copyright, file name), the icon when it has one, and the
# application manifest: never asks for elevation, sharp on every monitor of a
# HiDPI desktop (per-monitor DPI awareness v2), and the UTF-8 active code page
# where the program passes no game text through the code page.
#
# velnor_windows_resources(TARGET DESCRIPTION text [ICON file] [UTF8_CODE_PAGE])
set(VELNOR_PUBLISHER "Velnor developers")
set(VELNOR_COPYRIGHT "Copyright (C) 2026 Velnor developers")
set(VELNOR_WINDOWS_TEMPLATES ${CMAKE_CURRENT_LIST_DIR}/windows)
if(WIN32)
  enable_language(RC)
endif()

function(velnor_windows_resources target)
  if(NOT WIN32)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "UTF8_CODE_PAGE" "DESCRIPTION;ICON" "")
  set(VELNOR_RC_NAME ${target})
  set(VELNOR_RC_DESCRIPTION "${arg_DESCRIPTION}")
  # Four numbers, those the version leaves out as 0.
  set(numbers "")
  foreach(part MAJOR MINOR PATCH TWEAK)
    if(PROJECT_VERSION_${part} STREQUAL "")
      list(APPEND numbers 0)
    else()
      list(APPEND numbers ${PROJECT_VERSION_${part}})
    endif()
  endforeach()
  list(JOIN numbers "," VELNOR_RC_VERSION_COMMAS)
  list(JOIN numbers "." VELNOR_RC_VERSION_DOTS)
  set(VELNOR_RC_ICON "")
  if(arg_ICON)
    # The first icon resource is the one the Explorer shows.
    set(VELNOR_RC_ICON "1 ICON \"${arg_ICON}\"")
  endif()
  set(VELNOR_RC_CODE_PAGE "")
  if(arg_UTF8_CODE_PAGE)
    set(VELNOR_RC_CODE_PAGE "\n      <activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">UTF-8</activeCodePage>")
  endif()
  set(VELNOR_RC_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  configure_file(${VELNOR_WINDOWS_TEMPLATES}/Program.manifest.in ${VELNOR_RC_MANIFEST} @ONLY)
  configure_file(${VELNOR_WINDOWS_TEMPLATES}/Program.rc.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  # windres does not see that the manifest and the icon are part of the resource.
  set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc APPEND PROPERTY OBJECT_DEPENDS
               ${VELNOR_RC_MANIFEST} ${arg_ICON})
endfunction()
