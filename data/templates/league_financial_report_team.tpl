<h3 class="team_title_bar" id="team_[%Team_ID]" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]"><img src="[%TEAM_LOGO_25]" width="25" height="25" alt=""> [%TEAM_NAME]</h3>
[%CONTENT]
