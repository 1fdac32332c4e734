<a href="../teams/team_[%TEAM_ID]_schedule_[%MONTH].html">[%MONTH_STRING]</a>
