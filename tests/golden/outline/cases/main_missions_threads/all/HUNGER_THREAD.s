{$CLEO}

0A95: enable_thread_saving

const
  _PLAYER_HUNGER = 0@
  _LAST_SHOWN = 1@
end

:HUNGER_THREAD
03A4: name_thread 'HUNGER'
:HUNGER_LOOP
wait 1000
_PLAYER_HUNGER += 1
gosub @SHOW_HUNGER
jump @HUNGER_LOOP
:SHOW_HUNGER
// голод на экране
_LAST_SHOWN = _PLAYER_HUNGER
return

