<table class="teams_list">
<tr class="head"><td colspan="3">[%SUBLEAGUE_TITLE]</td></tr>
