target_sources(sniper_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ap_bullet_follow_preset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ap_fast_hit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ap_hit_slow_preset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ap_slow_hit_preset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/as_action_camera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/as_action_preset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/beside_bullet_preset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bullet_cam_option.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bullet_ride_preset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bullet_cam_setting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/my_action_cam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/new_action_camera.cpp
)
