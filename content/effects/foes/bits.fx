effect RockBitattack1 $own
  sound fxWhoosh 18

effect RockBitmagic1 $own
  use Charge 6 at=0,-90
  burst shard 24 at=0,-85 n=12 reach=60~140 gravity=50 aim out=16
  ring ring 24 at=0,-85 size=2
  spray chip 24 at=0,-70 n=6 look=stone spin=15
  sound fxShatter 24

effect RockBitmagic2 $own
  use Charge 1 at=0,-70 size=.7
  burst shard 30 at=0,-50 n=12 reach=60~140 aim out=5 unless=summon
  sound fxShatter 30

effect RockBitintro $own
  use Soil 26 size=.8
  use Twinkle 36 at=0,-110 size=.7
  sound fxRock 26

effect RockBitdie $own
  burst shard 14 at=-20,-16 n=6 reach=30~80 gravity=40 size=.6 aim
