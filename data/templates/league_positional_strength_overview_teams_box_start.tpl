<div class="strength_box">
<table class="page_header" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]"><tr><td class="logo"><a href="../teams/team_[%TEAM_ID].html"><img src="[%TEAM_LOGO_40]" width="40" height="40" alt=""></a></td><td class="header_title"><b>[%TEAM_NAME]</b><br>[%TITLE]</td><td class="header_date">[%DATE]</td></tr></table>
