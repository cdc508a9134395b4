"""The animation keys of the game in registration order, the clip each key is registered
with, its frame count and the rectangle a placeholder takes (from the art bible's tables).

A line: Key[=Clip] frames WxH[@left,top] [weak]. Without @ the rectangle is centred on the
registration point."""

TABLE = """
# 1 hero weapons: Shot/Reload/Attack at the near shoulder, back hands at the far shoulder
PlayerSwordAttack_mc 20 96x96@-40,-56
PlayerSwordBackHand_mc=PlayerSwordBg_mc 20 40x24@-8,-12
PlayerWaltherP99Shot_mc 6 84x48@-8,-20
PlayerWaltherP99Reload_mc 40 84x56@-8,-20
PlayerWaltherP99Bg_mc 4 44x24@-8,-12
PlayerMossberg590Shot_mc 17 84x48@-8,-20
PlayerMossberg590Reload_mc 60 84x56@-8,-20
PlayerMossberg590Bg_mc 4 44x24@-8,-12
PlayerAk47Shot_mc 7 84x48@-8,-20
PlayerAk47Reload_mc 50 84x56@-8,-20
PlayerAk47BackHand_mc=PlayerAk47Bg_mc 4 44x24@-8,-12
PlayerMp5Shot_mc 7 84x48@-8,-20
PlayerMp5Reload_mc 50 84x56@-8,-20
PlayerMp5BackHand_mc=PlayerMp5Bg_mc 4 44x24@-8,-12
PlayerRevolverShot_mc=Player357MagnumShot_mc 15 84x48@-8,-20
PlayerRevolverReload_mc=Player357MagnumReload_mc 60 84x56@-8,-20
PlayerRevolverBg_mc=Player357MagnumBg_mc 4 44x24@-8,-12
PlayerDesertEagleShot_mc 15 84x48@-8,-20
PlayerDesertEagleReload_mc 45 84x56@-8,-20
PlayerFlareGunShot_mc=PlayerFlaregunShot_mc 15 84x48@-8,-20
PlayerFlareGunReload_mc=PlayerFlaregunReload_mc 45 84x56@-8,-20
PlayerMac11Shot_mc 6 84x48@-8,-20
PlayerMac11Reload_mc 40 84x56@-8,-20
PlayerMGLShot_mc 7 84x48@-8,-20
PlayerMGLReload_mc 60 84x56@-8,-20
PlayerRPG7Shot_mc 20 100x48@-24,-20
PlayerRPG7Reload_mc 50 100x56@-24,-20
PlayerWenchNakedAttack_mc 20 96x96@-40,-56
PlayerWenchNakedBg_mc 20 40x24@-8,-12
PlayerWenchAttack_mc 20 96x96@-40,-56
PlayerShotgunShot_mc 6 84x48@-8,-20
PlayerShotgunReload_mc 50 84x56@-8,-20
PlayerShotgunBg_mc 4 44x24@-8,-12
PlayerMachineGunShot_mc 6 84x48@-8,-20
PlayerMachineGunReload_mc 70 84x56@-8,-20
PlayerMachineGunBg_mc 4 44x24@-8,-12
PlayerSpadeAttack_mc 20 96x96@-40,-56
PlayerPickAttack_mc 20 96x96@-40,-56
# 2 hero heads, origin at the neck
PlayerHeadGreen_mc 1 24x28@-12,-23
PlayerHeadOrange_mc 1 24x28@-12,-23
PlayerHeadGray_mc 1 24x28@-12,-23
PlayerHeadHelmet_mc 1 24x28@-12,-23
PlayerHeadNaked_mc 1 24x28@-12,-23
# 3 hero bodies
PlayerBodyStandGreen_mc 18 32x28@-16,-16
PlayerBodyRunGreen_mc 17 32x28@-16,-16
PlayerBodyJumpGreen_mc 1 32x28@-16,-16
PlayerBodyStandOrange_mc 18 32x28@-16,-16
PlayerBodyRunOrange_mc 17 32x28@-16,-16
PlayerBodyJumpOrange_mc 1 32x28@-16,-16
PlayerBodyStandGray_mc 18 32x28@-16,-16
PlayerBodyRunGray_mc 17 32x28@-16,-16
PlayerBodyJumpGray_mc 1 32x28@-16,-16
PlayerBodyStandArmored_mc 18 32x28@-16,-16
PlayerBodyRunArmored_mc 17 32x28@-16,-16
PlayerBodyJumpArmored_mc 1 32x28@-16,-16
PlayerBodyStandNacked_mc=PlayerBodyStandNaked_mc 18 32x28@-16,-16
PlayerBodyRunNacked_mc=PlayerBodyRunNaked_mc 17 32x28@-16,-16
PlayerBodyJumpNacked_mc=PlayerBodyJumpNaked_mc 1 32x28@-16,-16
# 4 hero legs
PlayerLegsStandGreen_mc 1 44x28@-22,4
PlayerLegsRunGreen_mc 17 44x28@-22,4
PlayerLegsJumpGreen_mc 20 44x28@-22,4
PlayerLegsStandOrange_mc 1 44x28@-22,4
PlayerLegsRunOrange_mc 17 44x28@-22,4
PlayerLegsJumpOrange_mc 20 44x28@-22,4
PlayerLegsStandGray_mc 1 44x28@-22,4
PlayerLegsRunGray_mc 17 44x28@-22,4
PlayerLegsJumpGray_mc 20 44x28@-22,4
PlayerLegsStandNaked_mc 1 44x28@-22,4
PlayerLegsRunNaked_mc 17 44x28@-22,4
PlayerLegsJumpNaked_mc 20 44x28@-22,4
# 5 backpack
PlayerBackpackStand_mc 18 20x26@-20,-14
PlayerBackpackRun_mc 17 20x26@-20,-14
PlayerBackpackJump_mc 20 20x26@-20,-14
# 6 hero ragdoll pieces
PlayerParts_mc 20 32x32
# 7 car
CarFront_mc 4 180x90
CarBack_mc 1 180x90
CarWheel_mc 1 40x40
CarShadow_mc 1 180x40
CarWeapon1_mc 1 60x30
CarWeapon1Props_mc 1 60x30
HeroCarParts_mc 8 32x32
CarFrontLight_mc 1 40x24
CarBackLight_mc 3 24x16
CarParts_mc 6 80x40
# 8 truck
TruckBack_mc 2 380x200
TruckFront_mc 1 380x200
TruckBackLight_mc 3 24x16
# 9 trolley
TrolleyFront_mc 1 160x100
TrolleyBack_mc 1 160x100
TrolleyLever_mc 2 24x40
TrolleyParts_mc 4 80x50
# 10 trailer
TrailerFront_mc 1 140x70
TrailerWheel_mc 1 36x36
TrailerParts_mc 3 70x40
# 11 drilling rig
DrillingRigFront_mc 1 200x130
DrillingRigBack_mc 1 200x130
# 12 props
BoxBig_mc 4 40x40
BoxSmall_mc 4 28x28
Barrel_mc 4 24x32
BarrelFuel_mc 1 24x32
Wood_mc 18 86x24
Rope_mc 2 6x16
Bridge_mc 2 52x14
Corpse_mc 6 18x26
BronzeChest_mc 12 36x32
SilverChest_mc 12 36x32
GoldChest_mc 12 36x32
Gear_mc 6 72x72
Cart_mc 1 100x50
CartWheel_mc 1 20x20
Bag_mc 1 28x28
Locker_mc 10 36x64
DoorDouble_mc 1 64x284
DoorPart_mc 2 44x86
Flasher_mc 12 24x24
TimeMachine_mc 24 260x280
TimeMachineWorks_mc 24 260x280
TimeMachineCargo_mc 4 96x132
TimeMachineParts_mc 5 48x48
# 13 debris of props
BoxBigParts_mc 5 44x40
BoxSmallParts_mc 3 28x28
BarrelParts_mc 3 24x32
WoodParts_mc 8 48x24
CartParts_mc 3 48x40
# 14 pick-ups
CoinBigGold_mc 8 10x10
CoinBigSilver_mc 8 10x10
CoinBigBronze_mc 8 10x10
CoinSmallGold_mc 8 6x6
CoinSmallSilver_mc 8 6x6
CoinSmallBronze_mc 8 6x6
Ammo_mc 15 18x14
Weapon_mc 17 52x18
ColorKey_mc 3 18x10
ThingHighlight_mc 12 32x32
Aidkit_mc 1 18x18
Armor_mc 1 18x18
Trophies_mc 10 32x32
# 15 zombies
ZombieBlueStand_mc 24 64x72
ZombieBlueWalk_mc 24 64x72
ZombieBlueAttack_mc 22 64x72
ZombieGreenStand_mc 24 64x72
ZombieGreenWalk_mc 24 64x72
ZombieGreenAttack_mc 22 64x72
ZombieOrangeStand_mc 24 64x72
ZombieOrangeWalk_mc 24 64x72
ZombieOrangeAttack_mc 22 64x72
ZombieArmorBlueStand_mc 24 64x72
ZombieArmorBlueWalk_mc 24 64x72
ZombieArmorBlueAttack_mc 22 64x72
ZombieArmorGreenStand_mc 24 64x72
ZombieArmorGreenWalk_mc 24 64x72
ZombieArmorGreenAttack_mc 22 64x72
ZombieArmorOrangeStand_mc 24 64x72
ZombieArmorOrangeWalk_mc 24 64x72
ZombieArmorOrangeAttack_mc 22 64x72
ZombieParts_mc 21 32x32
# 16 bomb zombies
ZombieBombBlueStand_mc 24 60x70
ZombieBombBlueWalk_mc 24 60x70
ZombieBombGreenStand_mc 24 60x70
ZombieBombGreenWalk_mc 24 60x70
ZombieBombOrangeStand_mc 24 60x70
ZombieBombOrangeWalk_mc 24 60x70
ZombieBombParts_mc 15 32x32
ZombieBomb_mc 8 20x20
# 17 giant zombie
HulkGreenStand_mc 24 110x110
HulkGreenWalk_mc 28 110x110
HulkGreenAttackFront_mc 22 110x110
HulkGreenAttackGround_mc 24 110x110
HulkParts_mc 8 48x48
# 18 skeletons
SkeletonArmorAttack_mc 22 72x80
SkeletonArmorStand_mc 24 72x80
SkeletonArmorWalk_mc 20 72x80
SkeletonBasicAttack_mc 22 72x80
SkeletonBasicStand_mc 24 72x80
SkeletonBasicWalk_mc 20 72x80
SkeletonHelmetAttack_mc 22 72x80
SkeletonHelmetStand_mc 24 72x80
SkeletonHelmetWalk_mc 20 72x80
SkeletonSheildAttack_mc 22 72x80
SkeletonSheildStand_mc 24 72x80
SkeletonSheildWalk_mc 20 72x80
SkeletonParts_mc 9 40x40
# 19 spiders
SpiderRedStand_mc 16 76x56
SpiderRedWalk_mc 16 76x56
SpiderRedAttack_mc 22 76x56
SpiderRedJump_mc 24 76x56
SpiderOrangeStand_mc 16 76x56
SpiderOrangeWalk_mc 16 76x56
SpiderOrangeAttack_mc 22 76x56
SpiderOrangeJump_mc 24 76x56
SpiderParts_mc 10 40x32
SpiderShooterStand_mc 16 76x56
SpiderShooterWalk_mc 16 76x56
SpiderShooterJump_mc 24 76x56
SpiderShooterAttack_mc 20 76x56
SpiderMiniGreenStand_mc 12 32x24
SpiderMiniGreenWalk_mc 12 32x24
SpiderMiniGreenJump_mc 20 32x24
SpiderMiniRedStand_mc 12 32x24
SpiderMiniRedWalk_mc 12 32x24
SpiderMiniRedJump_mc 20 32x24
SpiderMiniYellowStand_mc 12 32x24
SpiderMiniYellowWalk_mc 12 32x24
SpiderMiniYellowJump_mc 20 32x24
# 20 spider boss (weak)
SpiderBossAttack_mc 32 300x300 weak
SpiderBossBlock_mc 24 300x300 weak
SpiderBossBlockIdle_mc 16 300x300 weak
SpiderBossFire_mc 16 300x300 weak
SpiderBossIdle_mc 24 300x300 weak
SpiderBossParts_mc 10 120x120 weak
# 21 robots
RobotSpadeStand_mc 24 90x90
RobotPickStand_mc 24 90x90
RobotGunStand_mc 24 90x90
RobotSpadeWalk_mc 24 90x90
RobotPickWalk_mc 24 90x90
RobotGunWalk_mc 24 90x90
RobotSpadeAttack_mc 26 90x90
RobotPickAttack_mc 24 90x90
RobotGunAttack_mc 24 90x90
RobotGunFire_mc 26 90x90
RobotParts_mc 20 48x48
# 22 wolf boss (weak)
WolfBossAttack_mc 34 200x180 weak
WolfBossFire_mc 24 200x180 weak
WolfBossJump_mc 36 200x180 weak
WolfBossStand_mc 24 200x180 weak
WolfBossWalk_mc 24 200x180 weak
WolfBossParts_mc 7 100x100 weak
# 23 mutants
MutantYellowStand_mc 24 70x80
MutantYellowWalk_mc 20 70x80
MutantYellowRun_mc 16 70x80
MutantYellowAttack_mc 19 70x80
MutantYellowHand_mc 4 56x24@-50,-12
MutantYellowHead_mc 1 24x28@-12,-23
MutantGreenStand_mc 24 70x80
MutantGreenWalk_mc 20 70x80
MutantGreenRun_mc 16 70x80
MutantGreenAttack_mc 19 70x80
MutantGreenHand_mc 4 56x24@-50,-12
MutantGreenHead_mc 1 24x28@-12,-23
MutantParts_mc 14 48x48
# 24 biobot
BiobotStand_mc 24 70x70
BiobotRun_mc 16 70x70
BiobotWalk_mc 20 70x70
BiobotFire_mc 19 70x70
BiobotAttack_mc 18 70x70
BiobotJump_mc 20 70x70
BiobotHead_mc 1 24x28@-12,-23
BiobotHand_mc 4 56x24@-52,-12
BiobotParts_mc 7 48x48
# 25 companion and bystanders
FinaArmStand_mc 24 70x70
FinaArmRun_mc 16 70x70
FinaArmWalk_mc 20 70x70
FinaArmAttack_mc 18 70x70
FinaArmFire_mc 19 70x70
FinaArmWork_mc 24 70x70
FinaArmJump_mc 20 70x70
FinaArmHand_mc 4 56x24@-52,-12
FinaHead_mc 1 24x28@-12,-23
FinaHair_mc 24 24x28@-12,-23
FinaArmParts_mc 11 40x40
FinaBasicStand_mc 24 70x70
FinaBasicWalk_mc 20 70x70
DadStand_mc 24 70x70
DadWalk_mc 20 70x70
DriverStand_mc 24 70x70
# 26 robot boss (weak)
RobobotStand_mc 24 240x230 weak
RobobotWalk_mc 28 240x230 weak
RobobotAttackRocket_mc 40 240x230 weak
RobobotAttackMelee_mc 28 240x230 weak
RobobotAttackFire_mc 24 240x230 weak
RobobotParts_mc 11 120x120 weak
# 27 barnacle
BarnacleIdle_mc 24 64x90
BarnacleAttack_mc 26 64x90
BarnacleSuck_mc 16 64x90
BarnacleToIdle_mc 12 64x90
BarnacleTongue_mc 2 12x8
BarnacleParts_mc 7 48x48
# 28 professors and the miner
ProfessorStand_mc 24 64x70
ProfessorEvilStand_mc 24 64x70
ProfessorEvilWalk_mc 20 64x70
ProfessorEvilAttack_mc 19 64x70
ProfessorGun_mc 3 56x24@-52,-12
ProfessorHead_mc 1 24x28@-12,-23
ProfessorParts_mc 7 40x40
MinnerStand_mc 24 64x70
# 29 wall fan, lights, fog, flashes, gears, flasher lamp
WallFanBig_mc 12 64x64
LightLabWall1_mc 2 64x64
LightLabWall2_mc 2 64x64
LightLabWall3_mc 2 64x64
LightLamp1_mc 2 48x48
LightBarrel_mc 2 48x48
LightBox_mc 2 48x48
LightFog1_mc 1 128x128
LightFog2_mc 1 128x128
FlashYellow_mc 8 64x64
FlashBlue_mc 8 64x64
FlashGreen_mc 8 64x64
FlashRed_mc 8 64x64
FlashPurple_mc 8 64x64
TwoGears_mc 12 64x40
FlasherLamp1_mc 12 24x24
# 30 space ship, rock and shop
SpaceShip_mc 1 100x128
SpaceShipDoor_mc 1 40x56
Rock_mc 22 54x50
RockParts_mc 4 10x12
ShopTerminal_mc 16 48x64
ShopStorage_mc 1 96x120
ShopStorageDoor_mc 1 44x96
# 31 projectiles and spent cases
Bullet_mc 3 14x6
EffectBulletCaseBasic_mc 20 10x10
EffectBulletCaseShotgun_mc 20 10x10
EffectBulletCaseAk47_mc 20 10x10
BulletToxic_mc 4 24x16
BulletRocket_mc 4 24x16
BulletFlare_mc 4 24x16
BulletGrenade_mc 1 24x16
BulletRocketRPG7_mc 4 24x16
BulletFireball_mc 4 24x16
# 32 muzzle flashes
EffectPistolShot_mc 5 48x32@0,-16
EffectShotgunShot_mc 5 48x32@0,-16
EffectToxicShot_mc 5 48x32@0,-16
EffectRobotShot_mc 5 48x32@0,-16
EffectAk47Shot_mc 5 48x32@0,-16
EffectRevolverShot_mc 5 48x32@0,-16
EffectMGLShot_mc 5 48x32@0,-16
# 33 hits
EffectHitToGround_mc 10 40x40
EffectHitToWood_mc 10 40x40
EffectHitToEnemy_mc 10 40x40
EffectHitToToxicEnemy_mc 10 40x40
EffectHitToMeat_mc 10 40x40
EffectHitToMetal_mc 10 40x40
EffectHitToToxic_mc 10 40x40
# 34 explosions and bursts
EffectExplosion_mc 20 180x180
EffectExplosionBasic_mc 16 96x96
EffectExplosionRock_mc 14 64x64
EffectBlow_mc 8 40x40
EffectFallingDust_mc 16 64x64
EffectExplosionBomb_mc 18 160x160
EffectExplosionHeadshot1_mc 12 48x48
EffectExplosionHeadshot1Green_mc 12 48x48
EffectExplosionHeadshot2_mc 12 48x48
EffectExplosionJoint_mc 12 48x48
EffectExplosionToxic_mc 16 96x96
EffectExplosionToxicSmall_mc 12 48x48
EffectExplosionBloodSmall_mc 12 48x48
EffectExplosionFlare_mc 16 96x96
EffectExplosionMini_mc 12 48x48
EffectHealing_mc 20 64x64
EffectTruckSmoke_mc 16 32x32
EffectTrolleySmoke_mc 16 32x32
# 35 particles
ParticleSparkOrange_mc 10 12x12
ParticleSparkYellow_mc 10 12x12
ParticleSparkBlue_mc 10 12x12
ParticleSparkPink_mc 10 12x12
ParticleSparkGreen_mc 10 12x12
ParticleBlood_mc 10 12x12
ParticleToxicBlood_mc 10 12x12
ParticleToxicBlob_mc 10 12x12
ParticleHealing_mc 12 12x12
ParticleGold_mc 12 12x12
ParticleRocketSmoke_mc 12 12x12
ParticleFlareBlob_mc 10 12x12
ParticleBubbleGreen_mc 12 12x12
ParticleMagicFly_mc 2 8x8
ParticleLeaf_mc 24 12x12
# 36 smoke, fire and dust
EffectSmokeBigWhite_mc 22 96x96
EffectSmokeBigGray_mc 22 96x96
EffectSmokeWhite_mc 20 64x64
EffectSmokeGray_mc 20 64x64
EffectSmallFire_mc 16 24x24
EffectSmallSmoke_mc 16 32x32
EffectSmallDust_mc 16 32x32
EffectBigFire_mc 20 48x48
EffectBigSmoke_mc 20 64x64
EffectBigDust_mc 20 64x64
EffectTinyFire_mc 12 12x12
EffectTinyDust_mc 16 16x16
EffectDustRock_mc 16 32x32
EffectFireBallSmoke_mc=EffectFireballSmoke_mc 12 24x24
EffectElectroShock_mc 8 48x48
EffectDust1_mc 14 40x20
EffectDust2_mc 14 40x20
EffectDustSmall1_mc 12 16x16
EffectDustSmall2_mc 12 16x16
EffectDustSmall3_mc 12 16x16
EffectBackSmoke_mc 32 128x128
# 37 fog of war and debris particles
FogOfWar_mc 1 32x32
ZombieParticle_mc 4 12x12
RobotParticle_mc 4 12x12
# 38 lifts, platforms, back doors and buttons
VelevatorShadow_mc 1 130x40
Velevator_mc 1 104x24
VelevatorParts_mc 4 104x24
VelevatorControl_mc 2 24x32
VelevatorControlStatic_mc 2 24x32
Helevator_mc 1 110x80
HelevatorBackground_mc 1 120x90
HelevatorControl_mc 2 24x24
HelevatorWheel_mc 1 24x24
HelevatorControlStatic_mc 2 24x24
VPulloutPlatform_mc 1 120x30
Shadow_mc 1 58x100
OpeningPlatformSmall_mc 1 70x20
OpeningPlatformBig_mc 1 130x24
BackDoor1_mc 49 96x140
BackDoor2_mc 44 96x140
Buttom_mc=Button_mc 2 28x40
ButtonWall_mc 2 20x20
ButtonKeyBlue_mc 12 20x24
ButtonKeyGreen_mc 12 20x24
ButtonKeyYellow_mc 12 20x24
ButtonKeyOff_mc 3 20x24
# 39 markers and the aim cross
MarkerUse_mc 16 20x20
MarkerEnter_mc 16 20x20
MarkerAttack_mc 16 20x20
AimCross_mc 1 24x24
WorkIndicator_mc 18 32x32
WorkProgress_mc 20 40x8
# 40 tutorial hints
TutorialActionElevator_mc 2 240x120
TutorialActionKey_mc 2 240x120
TutorialActionShop_mc 2 240x120
TutorialActionWeapon_mc 2 240x120
TutorialExploreWorld_mc 2 240x120
TutorialHeroControls_mc 2 240x120
TutorialMouseControls_mc 2 240x120
TutorialCarControls_mc 2 240x120
TutorialReloadWeapon_mc 2 240x120
TutorialSwitchWeapon_mc 2 240x120
TutorialUseAidkit_mc 2 240x120
TutorialKey_mc 26 24x22
TutorialHelp_mc 2 240x120
"""


class Entry:
    __slots__ = ("key", "clip", "frames", "rect", "weak", "family")

    def __init__(self, key, clip, frames, rect, weak, family):
        self.key, self.clip, self.frames, self.rect, self.weak, self.family = (
            key, clip, frames, rect, weak, family)


def entries():
    out = []
    family = 0
    for raw in TABLE.splitlines():
        raw = raw.strip()
        if not raw:
            continue
        if raw.startswith("#"):
            family = int(raw[1:].split()[0])
            continue
        parts = raw.split()
        key, _, clip = parts[0].partition("=")
        clip = clip or key
        frames = int(parts[1])
        size, _, at = parts[2].partition("@")
        w, h = (int(v) for v in size.split("x"))
        if at:
            x, y = (float(v) for v in at.split(","))
        else:
            x, y = -w / 2, -h / 2
        out.append(Entry(key, clip, frames, (x, y, w, h), "weak" in parts[3:], family))
    return out


def clips():
    """Clip name -> (frames, rect, family), one row per distinct clip."""
    out = {}
    for e in entries():
        out.setdefault(e.clip, (e.frames, e.rect, e.family))
    return out
