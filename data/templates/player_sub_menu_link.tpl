<a href="../leagues/league_[%League_ID]_players_[%Letter_Lower].html">[%Letter]</a>
