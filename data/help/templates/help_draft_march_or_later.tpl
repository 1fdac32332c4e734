<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_draft_march_or_later.tpl</span>
