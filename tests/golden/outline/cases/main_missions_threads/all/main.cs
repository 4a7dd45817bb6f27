{$CLEO}

0A95: enable_thread_saving

const
  _PLAYER_HUNGER = 0@
end

{ Метки: :MAIN_LOOP :HUNGER_THREAD :CLOCK }
DEFINE MISSIONS 2
DEFINE MISSION 0 AT @INITIAL
DEFINE MISSION 1 AT @COURIER
DEFINE EXTERNAL_SCRIPTS 0
:MAIN
03A4: name_thread 'MAIN'
_PLAYER_HUNGER = 0
$ONMISSION = 0
0A92: create_custom_thread "HUNGER_THREAD.s"  
0A92: create_custom_thread "Clock.s" 
:MAIN_LOOP
wait 250
if
  $ONMISSION == 0
jf @MAIN_LOOP
0A94: start_custom_mission "COURIER"
0002: jump @MAIN_LOOP

