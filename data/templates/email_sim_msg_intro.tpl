Here is the report of the simulation of [%LEAGUE_NAME] from [%FROM_DATE_LONG] to [%TO_DATE_LONG]. During [%LEAGUE_STATE] the [%TEAM_NAME] played [%NUMBER_OF_GAMES] games, winning [%WINS] and losing [%LOSSES]. 

