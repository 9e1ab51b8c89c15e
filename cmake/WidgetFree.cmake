# The libraries that must build and run without a window system, and their test executables,
# call veldor_widget_free(target). Once the top directory is read, and so every target defined,
# the configure step walks the link closure of each of them and stops with an error naming the
# dependency that brings in Qt Gui, Widgets, PrintSupport or xcb, and the chain of targets it
# came through. Their sources are compiled with a guard folder ahead of Qt's: Qt Core's include
# folder holds every module's, so <QtGui/QImage> would compile there, and the guard makes such an
# include stop the build.
include_guard(GLOBAL)

function(veldor_widget_free target)
  set_property(GLOBAL APPEND PROPERTY VELDOR_WIDGET_FREE_TARGETS ${target})
endfunction()

# True when a link item names a library that needs a window system.
function(_veldor_is_widget_library item out)
  string(TOLOWER "${item}" lower)
  if(item MATCHES "(^|[^A-Za-z0-9_])Qt6?::(Gui|Widgets|PrintSupport)"
     OR lower MATCHES "(^|::|/|-l)(lib)?xcb([-_.:].*)?$")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The link items a target hands on: what it links itself and what its users link through it.
function(_veldor_link_items target out)
  set(items)
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(values ${target} ${property})
    if(values)
      list(APPEND items ${values})
    endif()
  endforeach()
  set(${out} ${items} PARENT_SCOPE)
endfunction()

# Walks the closure breadth first; sets out_chain to "a -> b -> offender" or to "" when clean.
function(_veldor_find_widget_dependency target out_chain)
  set(queue ${target})
  set(chains ${target})
  set(seen ${target})
  while(queue)
    list(POP_FRONT queue current)
    list(POP_FRONT chains chain)
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      set(current ${aliased})
    endif()
    _veldor_link_items(${current} items)
    foreach(item IN LISTS items)
      # A private dependency of a static library reaches its users as $<LINK_ONLY:...>.
      if(item MATCHES "^\\$<LINK_ONLY:(.*)>$")
        set(item ${CMAKE_MATCH_1})
      endif()
      if(item MATCHES "^::@")
        continue() # marks the directory a link was declared in, not a library
      endif()
      _veldor_is_widget_library("${item}" widget)
      if(widget)
        set(${out_chain} "${chain} -> ${item}" PARENT_SCOPE)
        return()
      endif()
      if(TARGET "${item}" AND NOT item IN_LIST seen)
        list(APPEND seen ${item})
        list(APPEND queue ${item})
        list(APPEND chains "${chain} -> ${item}")
      endif()
    endforeach()
  endwhile()
  set(${out_chain} "" PARENT_SCOPE)
endfunction()

# A header in the guard folder for every header of a module that needs a window system, each an
# #error naming the module.
function(_veldor_guard_headers guard_dir module from_dir)
  file(GLOB headers LIST_DIRECTORIES false RELATIVE ${from_dir} ${from_dir}/*)
  foreach(header IN LISTS headers)
    set(guard ${guard_dir}/${module}/${header})
    if(NOT EXISTS ${guard})
      file(WRITE ${guard} "#error \"${module}/${header} needs a window system: this target is \
widget-free (veldor_widget_free); the code belongs in a library with widgets\"\n")
    endif()
  endforeach()
endfunction()

function(_veldor_make_guard_folder out_dir)
  set(guard_dir ${CMAKE_BINARY_DIR}/widget_free_guard)
  foreach(module Gui Widgets PrintSupport)
    get_target_property(includes Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(include IN LISTS includes)
      if(include MATCHES "/Qt${module}$")
        _veldor_guard_headers(${guard_dir} Qt${module} ${include})
      endif()
    endforeach()
  endforeach()
  find_path(XCB_INCLUDE_DIR xcb/xcb.h REQUIRED)
  _veldor_guard_headers(${guard_dir} xcb ${XCB_INCLUDE_DIR}/xcb)
  set(${out_dir} ${guard_dir} PARENT_SCOPE)
endfunction()

function(_veldor_check_widget_free)
  _veldor_make_guard_folder(guard_dir)
  get_property(targets GLOBAL PROPERTY VELDOR_WIDGET_FREE_TARGETS)
  foreach(target IN LISTS targets)
    target_include_directories(${target} BEFORE PRIVATE ${guard_dir})
    _veldor_find_widget_dependency(${target} chain)
    if(chain)
      string(REGEX REPLACE ".* -> " "" offender "${chain}")
      message(FATAL_ERROR
        "Target '${target}' must not use a window system, but it links ${offender}:\n"
        "  ${chain}\n"
        "Code that needs Qt Gui, Widgets, PrintSupport or xcb belongs in a *_widgets target.")
    endif()
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _veldor_check_widget_free)
