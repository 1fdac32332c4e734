<h2>Download league files</h2>
<p>Fetch the files of an online league.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
