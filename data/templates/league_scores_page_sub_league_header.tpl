<table class="scores">
<tr class="head"><td colspan="2">[%SUBLEAGUE_TITLE]</td></tr>
