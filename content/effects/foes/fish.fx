effect Fishattack1 $own
  sound fxWhoosh 17

effect Fishattack2 steam
  use Smoke 12 at=-50,-60
  sound fxGale 15

effect Fishattack3 $own
  use Cut 26,48,65 on=body

effect Fishattack4 wind
  use Swirl 31,38 on=body size=1.3

effect Fishattack5 fire
  use Flames 32 on=foes size=.7
  sound fxWhoosh 22

effect Fishspecial1 holy
  use Charge 8 at=40,-60
  use Radiance 26 on=foes

effect Fishspecial3 plasma
  use Charge 8 at=50,-56
  use Muzzle 26 at=56,-56

effect Fishspecial4 plasma
  show Crackle 6-28 at=0,-60

effect Fishspecial5 bomb
  use Muzzle 17,19,21,23,25,27 at=40,-38 size=.7
  use Pow 21,27 on=foes size=.7 if=summon

effect Fishdie smoke
  use Smoke 17 at=0,-30 size=.7
