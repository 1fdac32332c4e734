<table class="side_box">
<tr class="head"><td colspan="2"><a class="head_link" href="../teams/team_[%Team_ID].html">[%Team_Name]</a></td></tr>
[%LINES]
</table>
