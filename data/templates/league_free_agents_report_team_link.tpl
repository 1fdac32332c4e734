<a href="../teams/team_[%TEAM_ID].html" title="[%TEAM_NAME]">[%TEAM]</a>
