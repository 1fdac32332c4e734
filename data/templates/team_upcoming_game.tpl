<table class="team_game">
<tr><td class="logo"><a href="../teams/team_[%TEAM_ID].html"><img src="[%TEAM_LOGO_40]" width="40" height="40" alt="[%TEAM_ABBR]"></a></td>
<td class="name"><b>[%TITLE]</b> vs <a href="../teams/team_[%TEAM_ID].html" title="[%TEAM_NAME]">[%TEAM_NAME_NICK]</a><br><a href="../players/[%PLAYER_URL]">[%PLAYER_NAME]</a> [%PLAYER_INFO]</td></tr>
</table>
