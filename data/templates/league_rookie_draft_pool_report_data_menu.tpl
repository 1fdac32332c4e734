<a href="../leagues/league_[%LEAGUE_ID]_rookie_draft_pool_[%TYPE]_report[%PARAM].html">[%FROM]-[%TO]</a> 
