{$CLEO}

0A95: enable_thread_saving

const
  _ONLY_B = 0@
  _SHARED_COUNT = 1@
end

:WORKER_B
{ общий код ниже } gosub @common
_ONLY_B = 1
0247: request_model #TW@T_CAFE
0A93: end_custom_thread
:COMMON
_SHARED_COUNT = 0
if
  _SHARED_COUNT > 3
then
  return
end
wait 0
return

