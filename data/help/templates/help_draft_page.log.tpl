<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_draft_page.log.tpl</span>
