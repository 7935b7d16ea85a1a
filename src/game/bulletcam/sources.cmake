target_sources(sniper_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/my_action_cam.cpp
)
