<h2>Wizard dialog</h2>
<p>Make a league step by step.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
