<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_remaining_draft_rounds_adjusted.tpl</span>
