<table class="data injuries">
<tr><td class="logo" style="background-color:[%TEAM_BG_COLOR]"><img src="[%TEAM_LOGO_25]" width="25" height="25" alt=""></td><td colspan="4" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]"><b>[%TEAM_NAME]</b></td></tr>
<tr class="head"><td colspan="2">Player</td><td>Injury</td><td>Out for</td><td>Status</td></tr>
