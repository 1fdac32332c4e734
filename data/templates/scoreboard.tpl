<table class="scoreboard">
<tr><td class="date" colspan="[%NUMBER_OF_COLUMNS]">[%DATE]</td></tr>
<tr>
<td class="team_title"><a href="../teams/team_[%TEAMIDVISITOR].html"><img src="[%LOGO_URL_VISITOR_TEAM_25]" width="25" height="25" alt="visitors"></a> <a href="../teams/team_[%TEAMIDHOME].html"><img src="[%LOGO_URL_HOME_TEAM_25]" width="25" height="25" alt="home"></a></td>
[%COLUMNS_TITLES]<td class="total_title">R</td><td class="total_title">H</td><td class="total_title">E</td>
</tr>
<tr>
[%NAME_VISITOR_TEAM][%COLUMNS_VISITOR_TEAM]<td class="total">[%VISITOR_R]</td><td class="total">[%VISITOR_H]</td><td class="total">[%VISITOR_E]</td>
</tr>
<tr class="g">
[%NAME_HOME_TEAM][%COLUMNS_HOME_TEAM]<td class="total">[%HOME_R]</td><td class="total">[%HOME_H]</td><td class="total">[%HOME_E]</td>
</tr>
</table>
