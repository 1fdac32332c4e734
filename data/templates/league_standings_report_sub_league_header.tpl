<table class="data standings_report">
<tr class="head"><td colspan="16">[%SUBLEAGUE_TITLE]</td></tr>
