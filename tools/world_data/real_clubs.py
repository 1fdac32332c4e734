# The clubs of the major North American professional leagues (baseball, football, basketball, hockey,
# soccer) as place and nickname, the pairs a new world's clubs must never be named. Common public facts
# (the leagues' own club lists). Not installed: make_reserved_club_names.py writes only a hash of each pair.

BASEBALL = [
    ("Arizona", "Diamondbacks"), ("Atlanta", "Braves"), ("Baltimore", "Orioles"), ("Boston", "Red Sox"),
    ("Chicago", "Cubs"), ("Chicago", "White Sox"), ("Cincinnati", "Reds"), ("Cleveland", "Guardians"),
    ("Colorado", "Rockies"), ("Detroit", "Tigers"), ("Houston", "Astros"), ("Kansas City", "Royals"),
    ("Los Angeles", "Angels"), ("Los Angeles", "Dodgers"), ("Miami", "Marlins"), ("Milwaukee", "Brewers"),
    ("Minnesota", "Twins"), ("New York", "Mets"), ("New York", "Yankees"), ("Oakland", "Athletics"),
    ("Philadelphia", "Phillies"), ("Pittsburgh", "Pirates"), ("San Diego", "Padres"),
    ("San Francisco", "Giants"), ("Seattle", "Mariners"), ("St. Louis", "Cardinals"),
    ("Tampa Bay", "Rays"), ("Texas", "Rangers"), ("Toronto", "Blue Jays"), ("Washington", "Nationals"),
    ("Cleveland", "Indians"), ("Anaheim", "Angels"), ("Montreal", "Expos"), ("Florida", "Marlins"),
    ("Sacramento", "Athletics"),
]

FOOTBALL = [
    ("Arizona", "Cardinals"), ("Atlanta", "Falcons"), ("Baltimore", "Ravens"), ("Buffalo", "Bills"),
    ("Carolina", "Panthers"), ("Chicago", "Bears"), ("Cincinnati", "Bengals"), ("Cleveland", "Browns"),
    ("Dallas", "Cowboys"), ("Denver", "Broncos"), ("Detroit", "Lions"), ("Green Bay", "Packers"),
    ("Houston", "Texans"), ("Indianapolis", "Colts"), ("Jacksonville", "Jaguars"),
    ("Kansas City", "Chiefs"), ("Las Vegas", "Raiders"), ("Los Angeles", "Chargers"),
    ("Los Angeles", "Rams"), ("Miami", "Dolphins"), ("Minnesota", "Vikings"),
    ("New England", "Patriots"), ("New Orleans", "Saints"), ("New York", "Giants"), ("New York", "Jets"),
    ("Philadelphia", "Eagles"), ("Pittsburgh", "Steelers"), ("San Francisco", "49ers"),
    ("Seattle", "Seahawks"), ("Tampa Bay", "Buccaneers"), ("Tennessee", "Titans"),
    ("Washington", "Commanders"), ("Oakland", "Raiders"), ("San Diego", "Chargers"),
    ("St. Louis", "Rams"), ("Houston", "Oilers"), ("Baltimore", "Colts"),
]

BASKETBALL = [
    ("Atlanta", "Hawks"), ("Boston", "Celtics"), ("Brooklyn", "Nets"), ("Charlotte", "Hornets"),
    ("Chicago", "Bulls"), ("Cleveland", "Cavaliers"), ("Dallas", "Mavericks"), ("Denver", "Nuggets"),
    ("Detroit", "Pistons"), ("Golden State", "Warriors"), ("Houston", "Rockets"), ("Indiana", "Pacers"),
    ("Los Angeles", "Clippers"), ("Los Angeles", "Lakers"), ("Memphis", "Grizzlies"), ("Miami", "Heat"),
    ("Milwaukee", "Bucks"), ("Minnesota", "Timberwolves"), ("New Orleans", "Pelicans"),
    ("New York", "Knicks"), ("Oklahoma City", "Thunder"), ("Orlando", "Magic"),
    ("Philadelphia", "76ers"), ("Phoenix", "Suns"), ("Portland", "Trail Blazers"),
    ("Sacramento", "Kings"), ("San Antonio", "Spurs"), ("Toronto", "Raptors"), ("Utah", "Jazz"),
    ("Washington", "Wizards"), ("Seattle", "SuperSonics"), ("Vancouver", "Grizzlies"),
    ("New Jersey", "Nets"), ("Charlotte", "Bobcats"), ("New Orleans", "Hornets"),
]

HOCKEY = [
    ("Anaheim", "Ducks"), ("Boston", "Bruins"), ("Buffalo", "Sabres"), ("Calgary", "Flames"),
    ("Carolina", "Hurricanes"), ("Chicago", "Blackhawks"), ("Colorado", "Avalanche"),
    ("Columbus", "Blue Jackets"), ("Dallas", "Stars"), ("Detroit", "Red Wings"), ("Edmonton", "Oilers"),
    ("Florida", "Panthers"), ("Los Angeles", "Kings"), ("Minnesota", "Wild"), ("Montreal", "Canadiens"),
    ("Nashville", "Predators"), ("New Jersey", "Devils"), ("New York", "Islanders"),
    ("New York", "Rangers"), ("Ottawa", "Senators"), ("Philadelphia", "Flyers"),
    ("Pittsburgh", "Penguins"), ("San Jose", "Sharks"), ("Seattle", "Kraken"), ("St. Louis", "Blues"),
    ("Tampa Bay", "Lightning"), ("Toronto", "Maple Leafs"), ("Utah", "Hockey Club"),
    ("Vancouver", "Canucks"), ("Vegas", "Golden Knights"), ("Washington", "Capitals"),
    ("Winnipeg", "Jets"), ("Arizona", "Coyotes"), ("Phoenix", "Coyotes"), ("Atlanta", "Thrashers"),
    ("Quebec", "Nordiques"), ("Hartford", "Whalers"), ("Minnesota", "North Stars"),
]

SOCCER = [
    ("Atlanta", "United"), ("Austin", "FC"), ("Charlotte", "FC"), ("Chicago", "Fire"),
    ("Colorado", "Rapids"), ("Columbus", "Crew"), ("D.C.", "United"), ("FC", "Cincinnati"),
    ("FC", "Dallas"), ("Houston", "Dynamo"), ("Inter", "Miami"), ("LA", "Galaxy"),
    ("Los Angeles", "FC"), ("Minnesota", "United"), ("Nashville", "SC"), ("New England", "Revolution"),
    ("New York", "Red Bulls"), ("New York City", "FC"), ("Orlando", "City"), ("Philadelphia", "Union"),
    ("Portland", "Timbers"), ("Real", "Salt Lake"), ("San Diego", "FC"), ("San Jose", "Earthquakes"),
    ("Seattle", "Sounders"), ("Sporting", "Kansas City"), ("St. Louis", "City"), ("Toronto", "FC"),
    ("Vancouver", "Whitecaps"), ("Montreal", "Impact"), ("CF", "Montreal"), ("Los Angeles", "Galaxy"),
    ("Kansas City", "Wizards"), ("Tampa Bay", "Mutiny"), ("Miami", "Fusion"),
]

ALL_CLUBS = BASEBALL + FOOTBALL + BASKETBALL + HOCKEY + SOCCER
