<tr><td class="logo"><img src="[%TEAM_LOGO_25]" width="25" height="25" alt=""></td><td class="name"><a href="../teams/team_[%Team_ID].html">[%Team_Name]</a><br>[%TEAM_STATUS]</td></tr>
