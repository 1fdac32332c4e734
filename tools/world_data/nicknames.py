# Player nick names and team nicknames, written for this program.
PLAYER_NICK_NAMES = """Ace|Bam Bam|Bear|Big Game|Biscuit|Blaze|Boomer|Boss|Bubba|Buck|Buddy|Bulldog|Bunny|Buster|Butch|Cannon|
Catfish|Chief|Chip|Choo Choo|Cookie|Cowboy|Crash|Dash|Deacon|Doc|Dutch|Flash|Gator|Greyhound|Gunner|Hammer|Happy|
Hawk|Hoss|Ice|Jet|Jumbo|Kid|King|Lefty|Lightning|Lucky|Mad Dog|Moose|Mud|Nails|Old Hoss|Peanut|Pee Wee|Pepper|
Pistol|Pops|Professor|Red|Rocket|Rooster|Rusty|Scooter|Shoeless|Skip|Slim|Smiley|Smoky|Sparky|Speedy|Spike|
Stretch|Sunny|Tank|Tex|The Bull|The Cat|The Hammer|The Machine|The Natural|The Wall|Thunder|Tiny|Tommy Gun|
Trapper|Tug|Turk|Whip|Whitey|Wild Thing|Wizard|Yogi|Zeke|Big Papi|Little Papi|Bones|Cobra|Dusty|Flip|Goose|
Hondo|Iron Man|Junior|Knuckles|Mookie|Nuke|Oil Can|Pudge|Quick|Rabbit|Sarge|Tito|Toad|Vulture|Whiz|Mr. October|
Mr. Clutch|Sugar|Country|Hot Rod|Sweet Lou|Steady Eddie|Big Unit|Crime Dog|Hit Man|Spaceman|Stork|Tree|Wheels""".replace("\n", "").split("|")

TEAM_NICK_NAMES = """Admirals|Aces|Alley Cats|Anglers|Apollos|Arrows|Aviators|Badgers|Bandits|Barnstormers|Barons|Bay Hawks|
Beacons|Bears|Beavers|Bees|Big Horns|Bison|Black Bears|Black Hawks|Black Knights|Black Sheep|Blackbirds|Blaze|Blizzard|
Blue Herons|Blue Hornets|Blue Jackets|Blue Sharks|Blue Sox|Blue Thunder|Blue Wave|Blue Whales|Bluebirds|Bobcats|
Bombers|Boomers|Bootleggers|Bulldogs|Bullfrogs|Bulls|Buzzards|Caimans|Canaries|Cannons|Canyoneers|Captains|
Crimson Flyers|Catamounts|Cavaliers|Centurions|Chargers|Chiefs|Chinooks|Clippers|Cobras|Colonels|Condors|
Conquistadors|Copperheads|Corsairs|Cougars|Cowboys|Coyotes|Crabs|Cranes|Crawdads|Crickets|Crocodiles|Crusaders|
Cutters|Cyclones|Dragons|Dragonflies|Drillers|Ducks|Dust Devils|Eagles|Earthquakes|Emeralds|Engineers|Express|
Falcons|Firebirds|Fireflies|Fishers|Flames|Flyers|Foresters|Foxes|Freight|Frontiersmen|Gamecocks|Gators|Geese|
Generals|Ghosts|Gladiators|Goats|Gold Diggers|Gold Eagles|Gold Miners|Gold Sox|Golden Bears|Golden Spikes|Gophers|
Grasshoppers|Green Dragons|Green Hornets|Green Jackets|Green Wave|Greyhounds|Griffins|Grizzlies|Gulls|Gunslingers|
Hammerheads|Harbor Hawks|Hawks|Hedgehogs|Herons|Highlanders|Hillcats|Hogs|Hornets|Horsemen|Hot Rods|Huskies|
Hurricanes|Ice Hawks|Iguanas|Ironmen|Jackals|Jackrabbits|Jaguars|Javelinas|Jets|Jumbos|Kangaroos|Kestrels|Kingfishers|
Knights|Knockouts|Lakers|Lancers|Lightning|Lions|Loggers|Lookouts|Lumberjacks|Lynx|Mallards|Mammoths|Manatees|
Marauders|Marksmen|Marmots|Maroons|Mavericks|Meteors|Miners|Minutemen|Monarchs|Moose|Mountaineers|Mud Dogs|
Mud Hens|Mudcats|Muskies|Mustangs|Navigators|Nighthawks|Ninjas|Nomads|Oaks|Ospreys|Otters|Outlaws|Owls|Oysters|
Paddlers|Panthers|Patriots|Pelicans|Penguins|Peregrines|Pilots|Pioneers|Pipers|Planets|Polar Bears|Ponies|
Prairie Dogs|Predators|Prospectors|Pumas|Purple Heat|Purple Herons|Purple Knights|Quails|Racers|Raccoons|
Railroaders|Rainiers|Ramblers|Rams|Raptors|Rattlers|Ravens|Red Barons|Red Devils|Red Foxes|Red Hawks|Red Wings|
Redbirds|Redhawks|Redwoods|Renegades|River Bandits|River Cats|River Dogs|Riverhawks|Road Runners|Robins|Rockets|
Roosters|Rough Riders|Royal Blues|Rustlers|Sabercats|Saddlers|Sailors|Salmon|Samurai|Sand Gnats|Sandpipers|
Saints|Scorpions|Sea Dogs|Sea Lions|Sea Wolves|Seagulls|Seahawks|Seals|Sentinels|Sharks|Shockers|Silver Bullets|
Silver Foxes|Silver Hawks|Silver Kings|Skeeters|Sky Sox|Skyhawks|Sluggers|Snappers|Sockeyes|Sound|Spartans|
Spiders|Spirits|Sprinters|Spurs|Stallions|Stampede|Starlings|Stars|Steamers|Steelheads|Stingers|Storm|
Strikers|Sugar Kings|Sun Devils|Sun Sox|Suns|Surge|Swallows|Swamp Cats|Swans|Tarpons|Thoroughbreds|Thrashers|
Thunder|Thunderbirds|Thunderbolts|Timber Wolves|Titans|Tomahawks|Toros|Tortoises|Trappers|Travelers|Tritons|
Trojans|Trout|Tsunami|Turtles|Twisters|Typhoons|Unicorns|Valiants|Vikings|Vipers|Volcanoes|Voyagers|Vultures|
Wanderers|Warhawks|Warriors|Wasps|Waves|Whalers|Whippets|White Caps|White Eagles|White Knights|White Tails|
Wild Boars|Wild Horses|Wildcats|Wind|Wingmen|Wizards|Wolverines|Wolves|Woodpeckers|Wranglers|Yaks|Yellow Jackets|
Yellow Hammers|Yellow Tails|Zephyrs|Zebras|Black Widows|Blue Crabs|Blue Storm|Gold Rush|Green Mountain Boys|
Red Tide|Sea Turtles|Silver Wolves|White Owls|Yellow Dogs|Purple Martins|Gold Coasters|Blue Ridge|Black Cats|
Red Rockers|Green Frogs|Silver Arrows|White Herons|Yellow Birds|Purple Cows|Sea Serpents|Black Bass|Gold Stars|
Bay Bombers|Desert Foxes|Harbor Seals|Iron Horses|Lake Monsters|Mountain Lions|Night Owls|Prairie Fire|
River Rats|Sand Sharks|Snow Geese|Storm Chasers|Sun Kings|Tide Runners|Valley Hawks|Wave Riders|Wind Runners|
Steam|Smelters|Millers|Weavers|Brewmasters|Glassmen|Hatters|Mariachis|Matadors|Picadors|Gauchos|Llamas|
Condors Del Sur|Cocodrilos|Tiburones|Leones|Aguilas|Toritos|Venados|Naranjeros|Caneros|Algodoneros""".replace("\n", "").split("|")

# Texts of professional clubs (and their parts) that no nickname may hold.
FORBIDDEN = ["Orioles", "Red Sox", "Yankees", "Rays", "Blue Jays", "White Sox", "Indians", "Tigers", "Royals",
             "Twins", "Angels", "Athletics", "Mariners", "Rangers", "Braves", "Marlins", "Mets", "Phillies",
             "Nationals", "Cubs", "Reds", "Astros", "Brewers", "Pirates", "Cardinals", "Diamondbacks", "Rockies",
             "Dodgers", "Padres", "Giants", "Expos", "Guardians"]
