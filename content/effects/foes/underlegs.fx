# The Understudy's kicks burst in square sparks at the tip of the boot, and its stomps throw up pixels round its feet.

effect UnderLegsattack1 $own
  use PixelHit 14 at=290,-130

effect UnderLegsattack2 $own
  use PixelHit 10,29 at=270,-120 size=.9
  use PixelHit 19 at=230,-80 size=.9

effect UnderLegsattack3 $own
  use PixelHit 15,39 at=270,-120 size=.8
  use PixelHit 23,47 at=230,-80 size=.8
  use Bits 31,55 at=0,-10 size=1.5
  use Bits 31,55 at=-150,-10 size=1.1
  use Bits 31,55 at=150,-10 size=1.1

effect UnderLegsmagic2 $own
  use Bits 18 at=0,-10 size=1.5

effect UnderLegsdie $own
  use Bits 117 at=0,-40 size=1.4
  use Bits 200,212,224 at=0,-30 size=1.1
