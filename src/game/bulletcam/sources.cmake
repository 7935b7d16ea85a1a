target_sources(sniper_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/as_action_camera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/as_action_preset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/my_action_cam.cpp
)
