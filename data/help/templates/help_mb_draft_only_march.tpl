<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_draft_only_march.tpl</span>
