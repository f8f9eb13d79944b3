# Test plug-ins: built into the build tree only and loaded by absolute path.
foreach(plugin prov_plugin_plain prov_plugin_noentry)
  add_library(${plugin} MODULE ${CMAKE_CURRENT_LIST_DIR}/${plugin}.cpp)
  target_link_libraries(${plugin} PRIVATE Nationforms)
  set_target_properties(${plugin} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/plugins)
endforeach()
add_dependencies(tst_provincial_manager prov_plugin_plain prov_plugin_noentry)
target_compile_definitions(tst_provincial_manager PRIVATE
  QL_PLAIN_PLUGIN="$<TARGET_FILE:prov_plugin_plain>"
  QL_NOENTRY_PLUGIN="$<TARGET_FILE:prov_plugin_noentry>"
  QL_PLUGIN_DIR_FOR_TESTS="${CMAKE_CURRENT_BINARY_DIR}/plugins")
