# moc with the project's include folders only (cmake/moc-project-includes.sh) for every target: a fiftieth of the
# processor time of moc with Qt's folders, the same code for every class here.
get_target_property(tavix_qt_moc Qt6::moc IMPORTED_LOCATION)
set(TAVIX_MOC ${CMAKE_BINARY_DIR}/tavix-moc.sh)
file(WRITE ${TAVIX_MOC} "#!/bin/sh\nexec '${PROJECT_SOURCE_DIR}/cmake/moc-project-includes.sh' "
     "'${tavix_qt_moc}' '${PROJECT_SOURCE_DIR}' '${CMAKE_BINARY_DIR}' \"$@\"\n")
file(CHMOD ${TAVIX_MOC} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)

# tavix_use_project_moc(<folder>): every target of the folder and its subfolders that runs moc runs it so.
function(tavix_use_project_moc folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${TAVIX_MOC})
    endif()
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    tavix_use_project_moc(${subfolder})
  endforeach()
endfunction()
