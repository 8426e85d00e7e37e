# The libraries under the names of the Zendry package, Zendry::<name>, both
# in this build (aliases, for a project that adds this one as a
# subdirectory) and in the installed package (export names).
set(ZENDRY_LIBRARIES
  zendry_toolkit_core       # Zendry::toolkit_core: geometry, colours, fonts, the canvas interface
  zendry_markup             # Zendry::markup: the markup engine, DrawMarkup
  zendry_toolkit_qt         # Zendry::toolkit_qt: the canvases on Qt Gui
  zendry_toolkit_controls   # Zendry::toolkit_controls: the list-box host, popup menu, hints
  zendry_control_defaults   # Zendry::control_defaults: the control's initial option values
  zendry_control            # Zendry::control: TZendry
  zendry_view)              # Zendry::view: TZendryDelegate for Qt's item views
foreach(Target IN LISTS ZENDRY_LIBRARIES)
  string(REGEX REPLACE "^zendry_" "" Name ${Target})
  set_target_properties(${Target} PROPERTIES EXPORT_NAME ${Name})
  add_library(Zendry::${Name} ALIAS ${Target})
endforeach()

# Zendry::zendry: what an application links for the control.
add_library(zendry INTERFACE)
target_link_libraries(zendry INTERFACE zendry_control)
add_library(Zendry::zendry ALIAS zendry)
