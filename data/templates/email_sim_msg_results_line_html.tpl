<tr><td style="padding: 2px 8px; vertical-align: top;">[%AWAY_TEAM] at [%HOME_TEAM]</td><td style="padding: 2px 8px;">[%RESULT][%DESCRIPTION]</td></tr>
