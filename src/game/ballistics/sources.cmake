target_sources(sniper_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/as_bullet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/as_bullet_hiter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/as_ragdoll_replace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/as_sound_on_hit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hit_body.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hit_car.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hit_head.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hit_normal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud_link.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ragdoll_force.cpp
  ${CMAKE_CURRENT_LIST_DIR}/status.cpp
)
