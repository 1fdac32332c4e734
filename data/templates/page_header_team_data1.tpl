<span style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]"><b>[%TEAM_NAME]</b> [%TITLE]</span>
