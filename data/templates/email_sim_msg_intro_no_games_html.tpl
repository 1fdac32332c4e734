<p>Here is the report of the simulation of <b>[%LEAGUE_NAME]</b> from [%FROM_DATE_LONG] to [%TO_DATE_LONG]. The [%TEAM_NAME] played no games during [%LEAGUE_STATE] in that time.</p>
