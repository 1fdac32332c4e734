<td class="day_home"><div class="day_number">[%DAY]</div><img src="[%TEAM_LOGO_25]" width="25" height="25" alt=""> [%VS_AT] <a href="../teams/team_[%TEAM_ID].html">[%TEAM_ABBR]</a><br>[%TIME]</td>
