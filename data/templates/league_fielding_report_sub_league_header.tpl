<table class="data team_report">
<tr class="head"><td colspan="30">[%SUBLEAGUE_TITLE]</td></tr>
